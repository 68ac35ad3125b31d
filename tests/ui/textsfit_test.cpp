// Every text a window writes must be readable whole: at the desktop's
// default font and at one twice as large, no label, box or button of any
// window may show less of its text than there is, and no list's columns
// leave an empty header section at the right.
#include "ui/support/everywindow.h"
#include "ui/support/textfit.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

/// Keeps a picture of what was checked under the test program's "screens"
/// folder, to be looked at: "fit-x2-settings-General.png".
void SavePicture(QWidget& window, double scale, const char* name, const QString& part)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    QDir().mkpath(folder);
    QString file = QStringLiteral("fit-x%1-%2-%3").arg(scale).arg(QLatin1String(name), part);
    file.replace(u' ', u'-');
    window.grab().save(folder + u'/' + file + QStringLiteral(".png"));
}

/// Sets the application's font for the lifetime of the object; the windows
/// built meanwhile take it, as they take a large desktop font.
class ApplicationFont {
public:
    explicit ApplicationFont(double scale) : m_original(QApplication::font())
    {
        QFont font = m_original;
        font.setPointSizeF(m_original.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    ~ApplicationFont() { QApplication::setFont(m_original); }

private:
    QFont m_original;
};

} // namespace

TEST(TextsFit, EveryWindowAtTheDefaultFontAndAtOneTwiceAsLarge)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const double scale : {1.0, 2.0}) {
        const ApplicationFont font(scale);
        for (const WindowCase& window : EveryWindow()) {
            EveryWindowFixture fixture;
            window.open(fixture, [&](const QString& part, QWidget& shown) {
                SavePicture(shown, scale, window.name, part);
                const QStringList faults = TextsThatDoNotFit(shown) + ListsWithAnEmptyHeaderEnd(shown);
                EXPECT_TRUE(faults.isEmpty()) << window.name << ", " << part.toStdString() << ", font x" << scale
                                              << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
            });
        }
    }
    QLocale::setDefault(QLocale::system());
}
