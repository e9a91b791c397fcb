// Speed of the profile reader on a script far larger than any real one: 40,000 keys in one
// section, as a hostile or broken SETUP.INI may hold. Listing the keys must stay linear.

#include <benchmark/benchmark.h>

#include <string>

#include "common/profile/profile.h"
#include "setup/setup_script.h"

namespace {

using namespace zx;

std::string manyKeys(int count)
{
    std::string text = "[Dateien]\n";
    for (int i = 0; i < count; ++i) text += "Datei" + std::to_string(i) + "=HD,D:\\X,C:\\X\n";
    return text;
}

void BM_ParseProfileOf40000Keys(benchmark::State& state)
{
    const std::string text = manyKeys(40000);
    for (auto _ : state) benchmark::DoNotOptimize(ProfileFile::parse(text));
}
BENCHMARK(BM_ParseProfileOf40000Keys)->Unit(benchmark::kMillisecond);

void BM_KeysOf40000(benchmark::State& state)
{
    const ProfileFile profile = ProfileFile::parse(manyKeys(40000));
    for (auto _ : state) benchmark::DoNotOptimize(profile.keys("dateien"));
}
BENCHMARK(BM_KeysOf40000)->Unit(benchmark::kMillisecond);

// What the installer does with such a script: the key list its buffer holds.
void BM_InstallerKeyListOf40000(benchmark::State& state)
{
    const ProfileFile profile = ProfileFile::parse(manyKeys(40000));
    for (auto _ : state) benchmark::DoNotOptimize(readKeyList(profile, FilesSection));
}
BENCHMARK(BM_InstallerKeyListOf40000)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
