#include <QApplication>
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
