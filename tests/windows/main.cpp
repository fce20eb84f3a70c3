/*
 * Runs the GoogleTest cases between InitRuntime and EndRuntime, then returns their result.
 */
#include "platform/runtime.h"

#include <gtest/gtest.h>

int main(int argumentCount, char** arguments) {
    testing::InitGoogleTest(&argumentCount, arguments);
    sumlark::InitRuntime();
    const int result = RUN_ALL_TESTS();
    sumlark::EndRuntime();
    return result;
}
