#pragma once

#include <mutex>

namespace ZUP {

/// A lock that its owning thread may take again.
using CriticalSection = std::recursive_mutex;

} // namespace ZUP
