/*
 * Hands the command line to RunEditor and returns its exit status.
 */
#include "app/zovedit/editor.h"

int main(int argc, char** argv)
{
    return zov::app::RunEditor(argc, argv);
}
