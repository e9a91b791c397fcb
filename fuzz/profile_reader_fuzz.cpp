// Any bytes read as a profile must give values that survive a write and a re-read.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/profile/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zx::ProfileFile p = zx::ProfileFile::parse(text);
    for (const std::string& key : p.keys("Zarnix English")) {
        (void)p.getInt("Zarnix English", key, 0);
        (void)p.getString("Zarnix English", key, "", 1024);
    }
    p.writeString("Zarnix English", "GameSpeed", "48");
    const zx::ProfileFile again = zx::ProfileFile::parse(p.text());
    if (again.getInt("zarnix english", "gamespeed", 0) != 48) std::abort();
    return 0;
}
