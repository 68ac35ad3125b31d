// Every text the windows show goes through Qt's translation functions, so that
// a translation can replace it; the English texts stay in the source.

#include "ui/support/untranslatedtexts.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The files the check covers, relative to the source folder; "*" stands for
// any part of one file name: every window source.
const QStringList kCheckedFiles = {
    u"src/ui/*"_s,
    u"src/ui/*/*"_s,
};

// Window sources the check passes over: none now; a file may stand here
// only while its texts are being converted.
const QStringList kUncheckedFiles = {};

// Literals that are shown but are no text to translate: the program's name.
const QStringList kAllowed = {u"Lorvane"_s};

QString sourceRoot()
{
    // Every checked file and every reported path is relative to this folder, which comes from a
    // macro the build defines.
    return QStringLiteral(LORVANE_SOURCE_DIR);
}

QRegularExpression patternOf(const QString& entry)
{
    QString expression = QRegularExpression::escape(entry);
    expression.replace(u"\\*"_s, u"[^/]*"_s);
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

/// The window sources (relative paths) that `entry` names.
QStringList filesOf(const QString& entry)
{
    const QRegularExpression pattern = patternOf(entry);
    // Unchecked entries become patterns of the same kind, and a file that matches any of them is
    // left out.
    QList<QRegularExpression> unchecked;
    for (const QString& skipped : kUncheckedFiles)
        unchecked.append(patternOf(skipped));
    const auto isUnchecked = [&unchecked](const QString& relative) {
        return std::any_of(unchecked.begin(), unchecked.end(),
                           [&relative](const QRegularExpression& skip) { return skip.match(relative).hasMatch(); });
    };
    QStringList files;
    // Walks src/ui and its subfolders for .cpp and .h files; the relative path drops the root and
    // the slash that follows it.
    QDirIterator it(sourceRoot() + u"/src/ui"_s, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = it.next().mid(sourceRoot().size() + 1);
        if (pattern.match(relative).hasMatch() && !isUnchecked(relative))
            files.append(relative);
    }
    // Sorting makes the failures come in the same order whatever order the folder lists its files
    // in.
    files.sort();
    return files;
}

QString readSource(const QString& relative)
{
    QFile file(sourceRoot() + u'/' + relative);
    // A file that cannot be opened gives an empty string, which the caller then fails on; it is
    // never scanned as if it had no texts.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QList<UntranslatedText> scan(const char* source)
{
    // Snippets are scanned with the same allowed list as the window sources, so the case with the
    // program's name checks that list.
    return FindUntranslatedTexts(QString::fromUtf8(source), kAllowed);
}

QStringList textsOf(const QList<UntranslatedText>& found)
{
    // Keeps only the texts, so the cases compare content and order and ignore line and call.
    QStringList texts;
    for (const UntranslatedText& text : found)
        texts.append(text.text);
    return texts;
}

} // namespace

TEST(TranslatableTexts, ScannerFindsLiteralsOutsideTranslation)
{
    struct Case {
        const char* source;
        QStringList expected;
    };
    // Each case pairs a snippet with the texts it should give, in order. Together they fix the
    // edge cases: translated calls are blanked but an untranslated literal inside their arguments
    // is still found, adjacent pieces join, escapes stay as written, raw strings lose their
    // delimiters, object names and texts without a letter are skipped, and comments are ignored.
    const QList<Case> cases = {
        {R"c(label->setText(QStringLiteral("Hello"));)c", {u"Hello"_s}},
        {R"c(label->setText(tr("Hello"));)c", {}},
        {R"c(label->setText("Plain"); )c", {u"Plain"_s}},
        {R"c(auto* b = new QPushButton(QStringLiteral("&OK"), this);)c", {u"&OK"_s}},
        {R"c(auto* b = new QPushButton(tr("&OK"), this);)c", {}},
        {R"c(setWindowTitle(on ? tr("One") : QStringLiteral("Two"));)c", {u"Two"_s}},
        {R"c(setToolTip(QCoreApplication::translate("Ctx", "Tip"));)c", {}},
        {R"c(QMessageBox::warning(this, "Title", tr("Text"));)c", {u"Title"_s}},
        {R"c(QMessageBox box(QMessageBox::Question, QStringLiteral("Ask"), text);)c", {u"Ask"_s}},
        {R"c(m_prompter.askYesNo(this, QStringLiteral("Abort process"), tr("Sure?"));)c", {u"Abort process"_s}},
        {R"c(list->setHeaderLabels({QStringLiteral("From"), tr("To")});)c", {u"From"_s}},
        {R"c(menu->addAction(QStringLiteral("Show ") + caption);)c", {u"Show "_s}},
        {"label->setText(QStringLiteral(\"one \"\n    \"two\"));", {u"one two"_s}},
        {R"c(setText(QString(u'"') + QStringLiteral("Hi (there)") + u'"');)c", {u"Hi (there)"_s}},
        {R"c(setText(QStringLiteral("say \"it\""));)c", {u"say \\\"it\\\""_s}},
        {R"c(addItem(menu, tr("&File"), "mnuFile", 0);)c", {}},
        {R"c(pop.addEntry(files, tr("Open"), 0, QStringLiteral("mnuAddMenu_Files(0)"));)c", {}},
        {R"c(label->setText(QStringLiteral("%1 / %2").arg(a, b));)c", {}},
        {R"c(button->setText(QStringLiteral("..."));)c", {}},
        {R"c(window->setWindowTitle(QStringLiteral("Lorvane"));)c", {}},
        {R"c(// label->setText(QStringLiteral("Commented"));)c", {}},
        {R"c(/* setText("Block") */ setText(tr("Real"));)c", {}},
        {R"c(setObjectName(QStringLiteral("Anything Goes"));)c", {}},
        {R"c(new GradientLabel(QStringLiteral("General"), page);)c", {u"General"_s}},
        {R"c(label->setText(tr("A %1").arg(QStringLiteral("Inner")));)c", {u"Inner"_s}},
        {R"c(painter.drawText(rect, Qt::AlignLeft, QStringLiteral("Banner"));)c", {u"Banner"_s}},
        {R"c(makeAction(QStringLiteral("MOVEUP"), QStringLiteral("Move Up"), 3);)c", {u"Move Up"_s}},
        {R"c(button->setText(QStringLiteral("OK"));)c", {u"OK"_s}},
        {R"c(label->setText(QStringLiteral(R"x(Raw "text")x"));)c", {u"Raw \"text\""_s}},
    };
    // The snippet is streamed with a failure, so a failing case can be told from the others.
    for (const Case& c : cases)
        EXPECT_EQ(textsOf(scan(c.source)), c.expected) << c.source;
}

TEST(TranslatableTexts, ScannerTellsLineAndCall)
{
    const QList<UntranslatedText> found
        = scan("void f()\n{\n    m_box->setToolTip(\n        QStringLiteral(\"Tip\"));\n}\n");
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first(), (UntranslatedText{4, u"setToolTip"_s, u"Tip"_s}));
}

TEST(TranslatableTexts, WindowTextsGoThroughTranslation)
{
    for (const QString& entry : kCheckedFiles) {
        const QStringList files = filesOf(entry);
        // An entry that matches no file fails, so a folder that has moved cannot pass by scanning
        // nothing.
        EXPECT_FALSE(files.isEmpty()) << "no file matches " << entry.toStdString();
        for (const QString& file : files) {
            const QString source = readSource(file);
            // ASSERT ends the test at the first empty or unreadable file.
            ASSERT_FALSE(source.isEmpty()) << file.toStdString();
            for (const UntranslatedText& text : FindUntranslatedTexts(source, kAllowed)) {
                // Each untranslated literal is a separate failure that names its file, line, call
                // and text.
                ADD_FAILURE() << file.toStdString() << ":" << text.line << ": " << text.call.toStdString()
                              << " gets \"" << text.text.toStdString() << "\" without tr()";
            }
        }
    }
}
