#include <QCoreApplication>
#include <gtest/gtest.h>

// The serial stack needs an event loop; the tests drive it while they wait for answers.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
