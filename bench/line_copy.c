/* The baseline of zovsrc_bench: the least a program that reads and writes every line of a text
   does, in plain C. Each line is read with getline and written back with fwrite. */
#include <stdio.h>
#include <stdlib.h>
int main(int argc, char **argv) {
  if (argc != 3) { fprintf(stderr, "usage: linecopy IN OUT\n"); return 2; }
  FILE *in = fopen(argv[1], "rb"), *out = fopen(argv[2], "wb");
  if (!in || !out) { perror("open"); return 2; }
  char *line = NULL; size_t cap = 0; ssize_t n;
  while ((n = getline(&line, &cap, in)) > 0) fwrite(line, 1, (size_t)n, out);
  free(line); fclose(in); return fclose(out) ? 1 : 0;
}
