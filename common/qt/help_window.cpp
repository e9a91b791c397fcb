/*
 * Shows the help folder's pages in a window with Contents, Back and Forward buttons and a keyword
 * box. HelpBrowser answers every resource request itself: it reads a file only when it is a help
 * page directly in the help folder, and it makes up HTML pages, each linking to the contents, for
 * a missing page and for look-ups that fail. HelpWindow loads the keyword index, fills the box
 * from it, turns a keyword into a page address and shows it through present, which also ties the
 * window to the current modal dialog or to the owner. Closing only hides the window, and hiding
 * the owner hides it too.
 */
#include "common/qt/help_window.h"

#include <system_error>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWindow>

#include "common/io/file_io.h"

namespace zx {

namespace {

// The pages the help window makes up itself: a look-up that found nothing.
const QString MessageScheme = QStringLiteral("zxhelp");
// Paths under the message scheme; loadResource tells the pages apart by path, and any path other
// than NoIndex gives the unknown-keyword page.
const QString UnknownKeyword = QStringLiteral("unknown-keyword");
const QString NoIndex = QStringLiteral("no-index");

// Our pages are a few kilobytes each; this only keeps a stray huge file from being read whole.
constexpr std::uint64_t MaxPageBytes = 4u << 20;

QString fromPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Folders are compared in this form so that one folder spelt two ways (with "..", say) matches;
// when the canonical form cannot be had, the lexical normal form stands in.
std::filesystem::path normalFolder(const std::filesystem::path& dir)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(dir, ec);
    return ec ? dir.lexically_normal() : p;
}

// Builds an address such as zxhelp:no-index?keyword=speed; the keyword travels in the query so
// that loadResource can show it on the page.
QUrl messageUrl(const QString& what, std::string_view keyword)
{
    QUrl url;
    url.setScheme(MessageScheme);
    url.setPath(what);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("keyword"),
                       QString::fromUtf8(keyword.data(), static_cast<qsizetype>(keyword.size())));
    url.setQuery(query);
    return url;
}

// The title and the contents link are HTML-escaped here, but the body goes in as HTML, so callers
// escape any text they put into it.
QString messagePage(const QString& title, const QString& body, const QUrl& contents)
{
    // Links on a made-up page must be absolute: a relative one would be handed to the desktop.
    return QStringLiteral("<html><head><title>%1</title></head><body><h2>%1</h2>%2"
                          "<p><a href=\"%3\">Go to the contents</a></p></body></html>")
        .arg(title.toHtmlEscaped(), body, contents.toString(QUrl::FullyEncoded).toHtmlEscaped());
}

} // namespace

// ---- HelpBrowser -------------------------------------------------------------------------------

HelpBrowser::HelpBrowser(std::filesystem::path helpDirectory, QWidget* parent)
    : QTextBrowser(parent), directory_(normalFolder(helpDirectory))
{
    // With this off, a clicked link goes through setSource and so through loadResource below.
    setOpenExternalLinks(false);
}

QUrl HelpBrowser::pageUrl(const HelpTopic& topic) const
{
    QUrl url = QUrl::fromLocalFile(fromPath(directory_ / topic.page));
    // The anchor becomes the fragment, so the browser scrolls to it once the page is in.
    if (!topic.anchor.empty()) url.setFragment(QString::fromStdString(topic.anchor));
    return url;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // Every made-up page links to the contents page of this same folder.
    const QUrl contents = pageUrl({HelpContentsPage, {}});
    const QString folder = fromPath(directory_).toHtmlEscaped();
    if (name.scheme() == MessageScheme) {
        // Made-up pages are HTML only; an image or style sheet asked for under this scheme loads
        // nothing.
        if (type != QTextDocument::HtmlResource) return {};
        // The keyword is decoded from the query and then HTML-escaped before it goes into the
        // page.
        const QString keyword =
            QUrlQuery(name).queryItemValue(QStringLiteral("keyword"), QUrl::FullyDecoded).toHtmlEscaped();
        if (name.path() == NoIndex) {
            return messagePage(QStringLiteral("The keyword index is missing"),
                               QStringLiteral("<p>The help could not read its keyword index <b>%1</b> in the "
                                              "folder <tt>%2</tt>, so it cannot look up <b>%3</b>.</p>"
                                              "<p>The help may not be installed completely.</p>")
                                   .arg(QString::fromUtf8(HelpIndexFile), folder, keyword),
                               contents);
        }
        // Any other path under the scheme, unknown-keyword included, gets this page.
        return messagePage(QStringLiteral("No help on this keyword"),
                           QStringLiteral("<p>There is no help topic for the keyword <b>%1</b>.</p>"
                                          "<p>Choose a keyword from the list under <b>Keyword</b>, or start "
                                          "from the contents.</p>")
                               .arg(keyword),
                           contents);
    }

    // Only files of the help folder itself are shown.
    const std::filesystem::path file =
        name.isLocalFile() ? std::filesystem::path(name.toLocalFile().toStdString()) : std::filesystem::path();
    const std::string fileName = file.filename().string();
    // A file counts only when its name passes isHelpPageName and its normalised parent equals
    // directory_, normalised the same way, so a page in a subfolder or reached through ".."
    // outside the folder is refused.
    const bool inFolder =
        name.isLocalFile() && isHelpPageName(fileName) && normalFolder(file.parent_path()) == directory_;
    // Images and other resources follow the same folder rule but are loaded by QTextBrowser
    // itself; outside the folder they come back empty.
    if (type != QTextDocument::HtmlResource) return inFolder ? QTextBrowser::loadResource(type, name) : QVariant();

    // An empty result, whether the file is outside the folder or readFileBytes (with the
    // MaxPageBytes limit) gave nothing, leads to the not-found page.
    const std::optional<Bytes> bytes = inFolder ? readFileBytes(file, MaxPageBytes) : std::nullopt;
    if (!bytes) {
        // The page is named by its file name, or by the whole address when there is none, as for a
        // link that is not a local file.
        const QString page = QString::fromStdString(fileName.empty() ? name.toString().toStdString() : fileName);
        return messagePage(QStringLiteral("Help page not found"),
                           QStringLiteral("<p>The help page <b>%1</b> is not in the help folder <tt>%2</tt>.</p>"
                                          "<p>The help may not be installed completely.</p>")
                               .arg(page.toHtmlEscaped(), folder),
                           contents);
    }
    // Pages are read as UTF-8.
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
}

// ---- HelpWindow --------------------------------------------------------------------------------

HelpWindow::HelpWindow(std::filesystem::path helpDirectory, QWidget* owner)
    : QWidget(owner, Qt::Window), directory_(std::move(helpDirectory)), owner_(owner)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Zarnix Help"));

    // The & marks give Alt shortcuts: Alt+C, Alt+B, Alt+F, Alt+K (to the keyword box through the
    // label's buddy) and Alt+S.
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    back_ = new QPushButton(QStringLiteral("< &Back"), this);
    forward_ = new QPushButton(QStringLiteral("&Forward >"), this);
    auto* label = new QLabel(QStringLiteral("&Keyword:"), this);
    keywords_ = new QComboBox(this);
    keywords_->setEditable(true);
    // NoInsert keeps typed words out of the list, so it holds only the index's keywords.
    keywords_->setInsertPolicy(QComboBox::NoInsert);
    keywords_->setMinimumContentsLength(16);
    label->setBuddy(keywords_);
    auto* show = new QPushButton(QStringLiteral("&Show"), this);
    browser_ = new HelpBrowser(directory_, this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addStretch(1);
    bar->addWidget(label);
    bar->addWidget(keywords_);
    bar->addWidget(show);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);

    // Both start greyed; the browser's history signals below enable them as pages are visited.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    connect(contents, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    // The Show button, Enter in the box's edit and picking a listed keyword all run the same
    // look-up of the box's current text.
    connect(show, &QPushButton::clicked, this, &HelpWindow::lookUpTyped);
    connect(keywords_->lineEdit(), &QLineEdit::returnPressed, this, &HelpWindow::lookUpTyped);
    connect(keywords_, &QComboBox::activated, this, &HelpWindow::lookUpTyped);
    // The title follows the shown page's own title, made-up pages included, and falls back to the
    // bare name when a page has none.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Zarnix Help") : QStringLiteral("Zarnix Help - ") + title);
    });
    // Escape hides the window like closeHelp, keeping it and its history.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &HelpWindow::closeHelp);

    // An index that cannot be loaded leaves index_ empty; showKeyword tries again on each look-up
    // until one loads.
    index_ = loadHelpIndex(directory_ / HelpIndexFile);
    fillKeywords();
    resize(640, 560);
    // The help goes when the main window goes (it is hidden, not minimised, as it closes).
    if (owner_) owner_->installEventFilter(this);
}

void HelpWindow::fillKeywords()
{
    // Cleared first so that a reload does not list keywords twice; with no index the list stays
    // empty.
    keywords_->clear();
    if (!index_) return;
    QStringList words;
    for (const HelpIndexEntry& entry : index_->entries()) words << QString::fromStdString(entry.keyword);
    words.sort(Qt::CaseInsensitive);
    keywords_->addItems(words);
    // Index -1 leaves no keyword chosen after the fill.
    keywords_->setCurrentIndex(-1);
}

void HelpWindow::showContents() { present(browser_->pageUrl({HelpContentsPage, {}})); }

void HelpWindow::showUsingHelp() { present(browser_->pageUrl({HelpUsingHelpPage, {}})); }

void HelpWindow::showKeyword(std::string_view keyword)
{
    if (!index_) {
        // Installed since the window opened, or still missing: look once more.
        index_ = loadHelpIndex(directory_ / HelpIndexFile);
        fillKeywords();
    }
    // The keyword shows in the box even when the look-up fails.
    keywords_->setEditText(QString::fromUtf8(keyword.data(), static_cast<qsizetype>(keyword.size())));
    // Three outcomes: no index gives the no-index page, a found keyword its topic's page, anything
    // else the unknown-keyword page.
    if (!index_) {
        present(messageUrl(NoIndex, keyword));
    } else if (const std::optional<HelpTopic> topic = index_->find(keyword)) {
        present(browser_->pageUrl(*topic));
    } else {
        present(messageUrl(UnknownKeyword, keyword));
    }
}

void HelpWindow::lookUpTyped()
{
    const std::string keyword = keywords_->currentText().toStdString();
    // A keyword whose folded form is empty looks nothing up.
    if (!foldHelpKeyword(keyword).empty()) showKeyword(keyword);
}

void HelpWindow::closeHelp() { hide(); }

// Each request shows, raises and activates the window, so a hidden or buried help window comes to
// the front at its new page.
void HelpWindow::present(const QUrl& url)
{
    (void)winId(); // the window must exist to be led by another
    // Opened by a modal dialog's Help button: the dialog leads the help window, so the dialog's
    // modality does not block it; otherwise the main window leads it.
    QWidget* modal = QApplication::activeModalWidget();
    // A modal dialog other than this window leads it; with none, owner_ does; with neither, no
    // transient parent is set.
    QWidget* lead = modal && modal != this ? modal : owner_;
    if (lead && lead->windowHandle() && windowHandle()) windowHandle()->setTransientParent(lead->windowHandle());
    browser_->setSource(url);
    show();
    raise();
    activateWindow();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only a hide the program asked for closes the help: a spontaneous Hide from the window system
    // is ignored. The owner still gets the event, since the base filter lets it through.
    if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous()) closeHelp();
    return QWidget::eventFilter(watched, event);
}

} // namespace zx
