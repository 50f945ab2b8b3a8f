#pragma once

// Each module exports what it marks. Importers need no attribute, because the linker resolves imported functions and
// data by itself; so the same object file can be linked into the add-in DLL and into a test program.

#ifdef BUILDING_FRAMEWORK
#define FRAMEWORK_API __declspec(dllexport)
#else
#define FRAMEWORK_API
#endif

#ifdef BUILDING_TEXTS
#define TEXTS_API __declspec(dllexport)
#else
#define TEXTS_API
#endif

#ifdef BUILDING_BASE_LIBRARY
#define BTL_API __declspec(dllexport)
#else
#define BTL_API
#endif

/// The platform layer. Its names are the vocabulary of all other code, which uses them unqualified.
namespace System {}
using namespace System;
