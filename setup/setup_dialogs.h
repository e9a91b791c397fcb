#pragma once
// The installer's two dialogs as data: what they show and what they give back. The windowing
// code draws them from these models.

#include <cstdint>
#include <string>
#include <string_view>

namespace zx {

// SETUP: asks where to install. Sizes in dialog units.
inline constexpr std::string_view SetupDialogName = "SETUP";
inline constexpr int SetupDialogWidth = 200;
inline constexpr int SetupDialogHeight = 84;
inline constexpr int SetupPromptId = 101;
inline constexpr int SetupDestinationId = 110;
inline constexpr int SetupOkId = 1;
inline constexpr int SetupCancelId = 2;

// SETUPPROGRESS: shows the file being copied.
inline constexpr std::string_view ProgressDialogName = "SETUPPROGRESS";
inline constexpr int ProgressDialogWidth = 216;
inline constexpr int ProgressDialogHeight = 88;
inline constexpr int ProgressSourceId = 101;
inline constexpr int ProgressDestinationId = 102;
inline constexpr int ProgressBarId = 110;

inline constexpr std::string_view SetupWindowTitle = "Quorvel Setup";

struct SetupDialogModel {
    std::string title;       // "Quorvel Setup"
    std::string prompt;      // 101: "<product>\nwill be installed in:"
    std::string destination; // 110: the proposed directory; on OK, what the user typed
};

struct SetupProgressModel {
    std::string title;             // "<product> Setup"
    std::string sourceFile;        // 101
    std::string destinationFile;   // 102
    std::int32_t rangeMinimum = 0; // 110
    std::int32_t rangeMaximum = 100;
    std::int32_t position = 0;

    bool operator==(const SetupProgressModel&) const = default;
};

SetupDialogModel makeSetupDialog(std::string_view productName2, std::string_view destinationInput);
SetupProgressModel makeProgressDialog(std::string_view productName);

} // namespace zx
