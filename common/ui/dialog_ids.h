#pragma once
// The control ids every dialog of both programs shares: the buttons the system itself sends for
// Enter, Escape and F1, and the id of texts and frames nobody addresses.

#include <cstdint>

namespace zx {

inline constexpr std::int32_t IdOk = 1;
inline constexpr std::int32_t IdCancel = 2;
inline constexpr std::int32_t IdHelp = 9;
inline constexpr std::int32_t NoId = -1;

} // namespace zx
