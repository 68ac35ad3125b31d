#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include "support/testenvironment.h"

int main(int argc, char** argv)
{
    IsolateTestEnvironment();
    // Tests drive real widgets without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lorvane"));
    // The tests read English texts and numbers whatever the machine's
    // language; those of other languages set theirs themselves.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
