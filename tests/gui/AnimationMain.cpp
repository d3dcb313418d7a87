/*
 * Runs the FLI file tests, then the player tests, under one QApplication; the exit code is 1 when
 * either fails.
 */
#include "AnimationFixtures.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int failed = 0;
    {
        FliFileTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        AnimationPlayerTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
