// Entry of the GUI tests: one QApplication for all widgets of a test binary.
#include <gmock/gmock.h>

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
