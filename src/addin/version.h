#pragma once

// Also read by the resource compiler.
#define QUILLON_VERSION_NUMBERS 12, 115, 2601, 12
#define QUILLON_FILE_VERSION "12.115.2601.12"
#define QUILLON_FILE_DATE "12.01.2026"
