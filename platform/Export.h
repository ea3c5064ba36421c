// How a function crosses from a shared library to its host. This header is C99 as well as C++.
#pragma once

#ifdef _WIN32
#define PLATFORM_CALL __stdcall
#define PLATFORM_EXPORT __declspec(dllexport)
#else
#define PLATFORM_CALL
#define PLATFORM_EXPORT __attribute__((visibility("default")))
#endif
