/*
 * Asks for a page file, writes the outline there as a web page and shows the outcome as text in
 * the same dialog. Browse only fills in the file field, and Publish reads that field at each
 * click, so typed and chosen names take the same way. Names leave the field as the file system's
 * bytes and come back through FileText. Refusals, source errors and success all end as a message
 * in result_, with the dialog still open.
 */
#include "ui/publish_dialog.h"

#include "editing/publish_page.h"
#include "model/document.h"
#include "source/source_error.h"
#include "ui/busy_pointer.h"
#include "ui/dialogs/mnemonic_choice.h"
#include "ui/fatal.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <new>

namespace zov::ui {
namespace {

// The reverse of the encodeName in Browse and Publish. Publish passes whole messages through it as
// well, so that file names within them are decoded the same way.
QString FileText(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

PublishDialog::PublishDialog(MainWindow& frame)
    : QDialog(&frame), frame_(frame), file_(new QLineEdit(this)),
      reviewCopy_(new MnemonicChoice<QCheckBox>(QStringLiteral("&Review copy"), this)),
      browse_(new QPushButton(QStringLiteral("&Browse..."), this)),
      publish_(new QPushButton(QStringLiteral("&Publish"), this)), result_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("publishDialog"));
    setWindowTitle(QStringLiteral("Publish as Web Page"));
    setAccessibleName(QStringLiteral("Publish as Web Page"));
    setModal(true);

    auto* fileLabel = new QLabel(QStringLiteral("Page &file:"), this);
    fileLabel->setBuddy(file_);
    file_->setObjectName(QStringLiteral("pageFile"));
    file_->setAccessibleName(QStringLiteral("Page file"));
    file_->setText(FileText(DefaultPageName(frame.document())));
    file_->setMinimumWidth(360);
    browse_->setObjectName(QStringLiteral("browseButton"));
    // Buttons of a QDialog take Enter while they have the focus unless this is off; here and on
    // Close it is, so Enter stays with Publish.
    browse_->setAutoDefault(false);
    reviewCopy_->setObjectName(QStringLiteral("reviewCopy"));
    reviewCopy_->setToolTip(QStringLiteral("Every hint open, for proofreading"));
    publish_->setObjectName(QStringLiteral("publishButton"));
    publish_->setDefault(true);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoDefault(false);
    result_->setObjectName(QStringLiteral("publishResult"));
    result_->setAccessibleName(QStringLiteral("Result"));
    result_->setReadOnly(true);
    result_->setLineWrapMode(QPlainTextEdit::NoWrap);
    result_->setPlaceholderText(QStringLiteral("Nothing published yet."));

    auto* layout = new QGridLayout(this);
    layout->addWidget(fileLabel, 0, 0);
    layout->addWidget(file_, 0, 1);
    layout->addWidget(browse_, 0, 2);
    layout->addWidget(reviewCopy_, 1, 1, 1, 2);
    layout->addWidget(result_, 2, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(publish_);
    buttons->addWidget(close);
    layout->addLayout(buttons, 3, 0, 1, 3);
    // Extra height goes to the result alone.
    layout->setRowStretch(2, 1);

    connect(browse_, &QPushButton::clicked, this, &PublishDialog::Browse);
    connect(publish_, &QPushButton::clicked, this, &PublishDialog::Publish);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 320);
}

void PublishDialog::Browse()
{
    FileRequest request;
    request.filters = {{"Web Pages", "*.html;*.htm"}, {"All Files", "*"}};
    request.initialName = QFile::encodeName(file_->text()).toStdString();
    request.defaultExtension = "html";
    // No path comes back when the choice is cancelled, and the name in the field then stays.
    if (const auto path = frame_.platform().SaveFileName(Owner::Frame(), request))
        file_->setText(FileText(*path));
}

void PublishDialog::Publish()
{
    const std::string path = QFile::encodeName(file_->text()).toStdString();
    if (path.empty()) {
        result_->setPlainText(QStringLiteral("Name the file to write the page to."));
        file_->setFocus();
        return;
    }
    const Document& document = frame_.document();
    if (!document.root) {
        result_->setPlainText(QStringLiteral("There is no outline to publish."));
        return;
    }
    // A page written over the source file would leave the outline in no file at all.
    std::error_code ignored;
    // equivalent compares the files themselves, so another spelling of the path or a symbolic link
    // to the source is caught too. With an error_code it returns false instead of throwing when a
    // file cannot be looked up, as when the page does not exist yet.
    if (!document.fileName.empty() &&
        std::filesystem::equivalent(path, document.fileName, ignored)) {
        result_->setPlainText(
            QStringLiteral("The page was not written: it would replace the outline's own file."));
        return;
    }
    QString shown;
    try {
        // Its scope is the try block, so it is gone before the result is shown, also when
        // PublishPage throws.
        const BusyPointer busy(frame_.platform());
        const PublishResult published = PublishPage(document, path, reviewCopy_->isChecked());
        shown = QStringLiteral("Written: ") + FileText(path) + QLatin1Char('\n');
        for (const std::string& problem : published.problems)
            shown += FileText(problem) + QLatin1Char('\n');
        // Tested apart from the list of problems: a page can have problems listed and still have
        // all its pictures.
        if (!published.anyMissing)
            shown += QStringLiteral("All pictures were found.\n");
    } catch (const SourceError& error) {
        shown = QStringLiteral("The page was not written: ") + FileText(error.what());
    } catch (const std::bad_alloc&) {
        shown = QStringLiteral("The page was not written: out of memory");
    }
    result_->setPlainText(shown);
}

void PublishAsWebPage(MainWindow& frame)
{
    // exec returns only when the dialog is closed, so it can live on the stack. Each call makes a
    // new one, which starts from the default page name again.
    PublishDialog dialog(frame);
    dialog.exec();
}

} // namespace zov::ui
