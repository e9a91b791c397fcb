#pragma once
// Saves what the game window shows after tick reports, as RGB PNG files named by the report's
// number with five digits (00040.png), in one directory.

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/gfx/client_surface.h"

namespace zx {

// "00040.png" for report 40; numbers past 99999 keep all their digits.
std::string pngFileName(std::int32_t report);

class PngOutput {
public:
    // Every `every`-th report (1: each one) into `directory`.
    PngOutput(std::filesystem::path directory, std::int32_t every) : directory_(std::move(directory)), every_(every) {}

    // Creates the directory if need be; false with a description when it cannot.
    bool prepare(std::string& problem) const;

    bool wanted(std::int32_t report) const { return every_ > 0 && report % every_ == 0; }

    // Writes the client area if the report is one of those wanted; false with a description when
    // writing fails.
    bool afterReport(std::int32_t report, const ClientSurface& surface, std::string& problem) const;

private:
    std::filesystem::path directory_;
    std::int32_t every_;
};

} // namespace zx
