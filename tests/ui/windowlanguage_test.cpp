// The windows in German and in French: every text they show comes from the
// translation, fits its place, and no two controls answer to the same access
// key that its English does not share. Qt's own dialogs speak the language
// too.
#include "ui/common/windowlanguage.h"
#include "ui/support/everywindow.h"
#include "ui/support/showntexts.h"
#include "ui/support/textfit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// A text as drawn: without its access key marker.
QString Drawn(QString text)
{
    text.replace(u"&&"_s, u"\u0001"_s);
    text.remove(u'&');
    text.replace(u'\u0001', u'&');
    return text;
}

/// The source texts and translations of one translation file, as drawn.
struct TranslationFile {
    QSet<QString> contexts;
    QSet<QString> english;
    QSet<QString> translated;
};

TranslationFile ReadTranslationFile(const QString& language)
{
    TranslationFile file;
    QFile ts(QStringLiteral(LORVANE_SOURCE_DIR "/i18n/lorvane_") + language + u".ts"_s);
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << ts.fileName().toStdString();
    QXmlStreamReader xml(&ts);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            file.contexts.insert(xml.readElementText());
        else if (xml.name() == u"source")
            file.english.insert(Drawn(xml.readElementText()));
        else if (xml.name() == u"translation" || xml.name() == u"numerusform")
            file.translated.insert(Drawn(xml.readElementText(QXmlStreamReader::IncludeChildElements)));
    }
    return file;
}

/// Asked first, it notes every lookup of the program's own contexts that
/// the language's translation does not answer, and then lets the others
/// answer as usual.
class MissNoter : public QTranslator {
public:
    MissNoter(const QString& language, QSet<QString> contexts) : m_contexts(std::move(contexts))
    {
        EXPECT_TRUE(m_translation.load(u":/i18n/lorvane_"_s + language));
        QCoreApplication::installTranslator(this);
    }
    ~MissNoter() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        const QString name = QString::fromUtf8(context);
        if (m_contexts.contains(name) && m_translation.translate(context, source, disambiguation, n).isEmpty())
            m_misses.insert(name + u" | "_s + QString::fromUtf8(source));
        return {};
    }
    bool isEmpty() const override { return false; }
    QStringList misses() const { return QStringList(m_misses.begin(), m_misses.end()); }

private:
    QTranslator m_translation;
    QSet<QString> m_contexts;
    mutable QSet<QString> m_misses;
};

/// The shown texts that are English: a source text of the translation file
/// that none of its translations reads the same.
QStringList EnglishTexts(const QWidget& window, const TranslationFile& file)
{
    QStringList found;
    for (const ShownText& shown : ShownTexts(window)) {
        const QString drawn = Drawn(shown.text);
        if (file.english.contains(drawn) && !file.translated.contains(drawn))
            found.append(shown.owner->objectName() + u": "_s + shown.text);
    }
    return found;
}

/// Keeps a picture of what was checked under the test program's "screens"
/// folder, to be looked at: "de-main-window-tag-mode.png".
void SavePicture(QWidget& window, const QString& language, const char* name, const QString& part)
{
    const QString folder = QCoreApplication::applicationDirPath() + u"/screens"_s;
    QDir().mkpath(folder);
    QString file = language + u'-' + QString::fromUtf8(name) + u'-' + part;
    file.replace(u' ', u'-');
    window.grab().save(folder + u'/' + file + u".png"_s);
}

struct Language {
    const char* code;
    QLocale locale;
    const char* qtCancel;  ///< Qt's own "Cancel" button in the language
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

class WindowLanguageTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { QLocale::setDefault(GetParam().locale); }
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

} // namespace

/// The access key clashes of every window part in English, by owners: the
/// English keys are as they were chosen; a translation adds none.
QMap<QString, QSet<QString>> EnglishClashes()
{
    QMap<QString, QSet<QString>> clashes;
    for (const WindowCase& window : EveryWindow()) {
        EveryWindowFixture fixture;
        window.open(fixture, [&](const QString& part, QWidget& shown) {
            for (const AccessKeyClash& clash : AccessKeyClashes(shown))
                clashes[QString::fromUtf8(window.name) + part].insert(clash.owners);
        });
    }
    return clashes;
}

TEST_P(WindowLanguageTest, EveryWindowShowsItsTextsTranslatedFittingAndWithDistinctKeys)
{
    const QMap<QString, QSet<QString>> englishClashes = EnglishClashes();
    const Language& language = GetParam();
    const QString code = QString::fromLatin1(language.code);
    const WindowLanguage windows(language.locale);
    ASSERT_TRUE(windows.hasProgramTexts());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(language.qtCancel))
        << "Qt's own translation";
    const TranslationFile file = ReadTranslationFile(code);
    const MissNoter noter(code, file.contexts);

    for (const WindowCase& window : EveryWindow()) {
        EveryWindowFixture fixture;
        window.open(fixture, [&](const QString& part, QWidget& shown) {
            const std::string where = std::string(window.name) + ", " + part.toStdString();
            SavePicture(shown, code, window.name, part);
            const QStringList english = EnglishTexts(shown, file);
            EXPECT_TRUE(english.isEmpty()) << where << ", English:\n  " << english.join(u"\n  "_s).toStdString();
            const QStringList tight = TextsThatDoNotFit(shown) + ListsWithAnEmptyHeaderEnd(shown);
            EXPECT_TRUE(tight.isEmpty()) << where << ", too small:\n  " << tight.join(u"\n  "_s).toStdString();
            const QSet<QString>& accepted = englishClashes.value(QString::fromUtf8(window.name) + part);
            for (const AccessKeyClash& clash : AccessKeyClashes(shown))
                EXPECT_TRUE(accepted.contains(clash.owners)) << where << ", keys: " << clash.text.toStdString();
        });
    }
    EXPECT_TRUE(noter.misses().isEmpty()) << "looked up without a translation:\n  "
                                          << noter.misses().join(u"\n  "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguageTest,
                         ::testing::Values(Language{"de", QLocale(QLocale::German, QLocale::Germany), "Abbrechen"},
                                           Language{"fr", QLocale(QLocale::French, QLocale::France), "Annuler"}),
                         [](const auto& info) { return std::string(info.param.code); });

TEST(WindowLanguage, AnUntranslatedLanguageLeavesTheWindowsEnglish)
{
    const WindowLanguage windows(QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_FALSE(windows.hasProgramTexts());
    EXPECT_EQ(QCoreApplication::translate("frmMain", "&File"), u"&File"_s);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s) << "Qt's dialogs stay English too";
}
