// What a piece of code complains of.
#pragma once

#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <string>

/// The message of the Error that it throws, or an empty text.
std::string ErrorOf(auto&& action)
{
    try {
        action();
    } catch (const Engine::Error& error) {
        return error.what();
    }
    return "";
}

/// What it writes to standard error.
std::string LogOf(auto&& action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}
