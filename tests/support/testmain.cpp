#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/testenvironment.h"

int main(int argc, char** argv)
{
    IsolateTestEnvironment();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lorvane"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
