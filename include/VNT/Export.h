#pragma once

/// Marks what libVNTOptiboard.so hands to its host. Everything else in the library is hidden.
#define VNT_EXPORT __attribute__((visibility("default")))
