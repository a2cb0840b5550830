#include "ui/find_dialog.h"

#include "editing/kind_faces.h"
#include "model/document.h"
#include "model/hunk.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/dialogs/mnemonic_choice.h"
#include "ui/fatal.h"
#include "ui/hunk_window.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>

namespace zov::ui {
namespace {

QString HitText(const FindHit& hit)
{
    QString text = ToQt(hit.path);
    if (hit.member != FindHit::kTitle) {
        std::string_view line = hit.hunk->members()[hit.member].text();
        if (line.ends_with('\\'))
            line.remove_suffix(1);
        text += QStringLiteral(": ") + ToQt(line);
    }
    return text;
}

} // namespace

FindDialog::FindDialog(MainWindow& frame)
    : QDialog(&frame), frame_(frame), text_(new QLineEdit(this)), kind_(new QComboBox(this)),
      matchCase_(new MnemonicChoice<QCheckBox>(QStringLiteral("Match &case"), this)),
      find_(new QPushButton(QStringLiteral("&Find"), this)), list_(new QListView(this)),
      hits_(new QStringListModel(this)), status_(new QLabel(this)), pending_(new QTimer(this))
{
    setObjectName(QStringLiteral("findDialog"));
    setWindowTitle(QStringLiteral("Find"));
    setAccessibleName(QStringLiteral("Find"));
    setModal(false);

    auto* textLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
    textLabel->setBuddy(text_);
    text_->setObjectName(QStringLiteral("findText"));
    text_->setAccessibleName(QStringLiteral("Find what"));
    AcceptLatin1Only(*text_);
    auto* kindLabel = new QLabel(QStringLiteral("&Kind:"), this);
    kindLabel->setBuddy(kind_);
    kind_->setObjectName(QStringLiteral("findKind"));
    kind_->setAccessibleName(QStringLiteral("Kind"));
    kind_->addItem(QStringLiteral("Any kind"), -1);
    // The kinds that the user adds, as the Add menu lists them.
    for (const KindFace& face : kKindFaces)
        if (!face.findLabel.empty())
            kind_->addItem(ToQt(face.findLabel), static_cast<int>(face.kind));
    matchCase_->setObjectName(QStringLiteral("matchCase"));
    find_->setObjectName(QStringLiteral("findButton"));
    find_->setDefault(true);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    list_->setObjectName(QStringLiteral("findHits"));
    list_->setAccessibleName(QStringLiteral("Hits"));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setModel(hits_);
    status_->setObjectName(QStringLiteral("findStatus"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(textLabel, 0, 0);
    layout->addWidget(text_, 0, 1);
    layout->addWidget(find_, 0, 2);
    layout->addWidget(kindLabel, 1, 0);
    layout->addWidget(kind_, 1, 1);
    layout->addWidget(close, 1, 2);
    layout->addWidget(matchCase_, 2, 1);
    layout->addWidget(list_, 3, 0, 1, 3);
    layout->addWidget(status_, 4, 0, 1, 3);
    resize(460, 320);

    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &FindDialog::Run);
    connect(find_, &QPushButton::clicked, this, &FindDialog::Search);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(list_, &QAbstractItemView::activated, this, &FindDialog::Activate);
}

QStringList FindDialog::HitTexts() const
{
    return hits_->stringList();
}

void FindDialog::Raise()
{
    show();
    raise();
    activateWindow();
    text_->setFocus();
    text_->selectAll();
}

void FindDialog::Search()
{
    query_.text = FromQt(text_->text());
    query_.matchCase = matchCase_->isChecked();
    query_.inTitles = true;
    const int kind = kind_->currentData().toInt();
    query_.kind = kind < 0 ? std::nullopt : std::optional(static_cast<HunkKind>(kind));
    searched_ = true;
    Run();
}

void FindDialog::OutlineChanged()
{
    if (searched_ && isVisible())
        pending_->start();
}

void FindDialog::Run()
{
    pending_->stop();
    Document& document = frame_.document();
    found_.clear();
    if (document.root)
        found_ = FindInOutline(*document.root, query_);
    outline_ = document.outlineNumber();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(found_.size()));
    for (const FindHit& hit : found_)
        texts << HitText(hit);
    if (texts != hits_->stringList())
        hits_->setStringList(texts);
    if (query_.text.empty())
        status_->clear();
    else if (found_.empty())
        status_->setText(QStringLiteral("Not found."));
    else
        status_->setText(found_.size() == 1 ? QStringLiteral("1 hit")
                                            : QStringLiteral("%1 hits").arg(found_.size()));
}

void FindDialog::Activate(const QModelIndex& index)
{
    Document& document = frame_.document();
    const auto row = static_cast<std::size_t>(index.row());
    // A hit of a replaced outline, or in a hunk that left the outline, opens nothing: the
    // search runs again instead.
    if (outline_ != document.outlineNumber() || row >= found_.size() ||
        !document.InOutline(*found_[row].hunk)) {
        Run();
        return;
    }
    const FindHit hit = found_[row];
    try {
        hit.hunk->OpenWindow(frame_);
        frame_.activateWindow();
        if (auto* window = dynamic_cast<HunkWindowBase*>(hit.hunk->window());
            window && hit.member != FindHit::kTitle)
            window->ShowTextAt(hit.member, hit.offset, query_.text.size());
    } catch (const std::exception& failure) {
        Fatal(failure.what());
    }
}

} // namespace zov::ui
