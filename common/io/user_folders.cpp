/*
 * Reads the environment once into a UserFolderEnvironment, then derives the config, data and state
 * folders from that value, so userFolder reads no global state and can be given any environment.
 * Each folder is, in turn, the program's own override (config only), the XDG base variable plus
 * "zarnix", or HOME plus the usual hidden path plus "zarnix". The result is always normalised.
 */
#include "common/io/user_folders.h"

#include <cstdlib>
#include <system_error>

namespace zx {

namespace {

std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    // A null result means unset; the optional keeps that apart from a variable set to "".
    if (!value) return std::nullopt;
    return std::string(value);
}

// A set but empty value counts as unset, as XDG treats empty base variables.
bool isSet(const std::optional<std::string>& value) { return value && !value->empty(); }

std::optional<std::filesystem::path> fromStart(const std::optional<std::string>& value,
                                               const std::filesystem::path& start)
{
    if (!isSet(value)) return std::nullopt;
    const std::filesystem::path p(*value);
    // Relative values are joined to the start directory: HOME="me" started in /tmp gives /tmp/me.
    return p.is_absolute() ? p : start / p;
}

// An XDG base directory: absolute or ignored.
std::optional<std::filesystem::path> baseDirectory(const std::optional<std::string>& value)
{
    if (!isSet(value)) return std::nullopt;
    const std::filesystem::path p(*value);
    // A relative XDG base is ignored, so HOME is tried next.
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

// "a/./b/.." folded, without the trailing separator that folding may leave.
std::filesystem::path normal(const std::filesystem::path& p)
{
    std::filesystem::path n = p.lexically_normal();
    // "/a/b/." normalises to "/a/b/", whose filename is empty, so parent_path gives "/a/b". The
    // root "/" has no relative path and stays as it is.
    if (!n.has_filename() && n.has_relative_path()) n = n.parent_path();
    return n;
}

} // namespace

UserFolderEnvironment currentUserFolderEnvironment()
{
    UserFolderEnvironment env;
    env.zarnixConfigDir = variable("ZARNIX_CONFIG_DIR");
    env.xdgConfigHome = variable("XDG_CONFIG_HOME");
    env.xdgDataHome = variable("XDG_DATA_HOME");
    env.xdgStateHome = variable("XDG_STATE_HOME");
    env.home = variable("HOME");
    std::error_code ec;
    // On failure ec is set and an empty path results, which leaves relative values relative.
    env.startDirectory = std::filesystem::current_path(ec);
    return env;
}

std::optional<std::filesystem::path> userFolder(UserFolder which, const UserFolderEnvironment& env)
{
    struct Place {
        const std::optional<std::string>* xdg;
        const char* belowHome;
    };
    const Place place = which == UserFolder::Config ? Place{&env.xdgConfigHome, ".config"}
                        : which == UserFolder::Data ? Place{&env.xdgDataHome, ".local/share"}
                                                    : Place{&env.xdgStateHome, ".local/state"};
    if (which == UserFolder::Config)
        if (auto own = fromStart(env.zarnixConfigDir, env.startDirectory)) return normal(*own);
    // XDG_DATA_HOME=/x gives /x/zarnix for the data folder.
    if (auto base = baseDirectory(*place.xdg)) return normal(*base / "zarnix");
    // HOME=/home/u gives /home/u/.local/share/zarnix for the data folder.
    if (auto home = fromStart(env.home, env.startDirectory)) return normal(*home / place.belowHome / "zarnix");
    return std::nullopt;
}

bool makeUserFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (folder.empty()) return false;
    // An existing folder is accepted as it is, and its mode is left untouched.
    if (std::filesystem::is_directory(folder, ec)) return true;
    // Parents first, so each folder made here gets the private mode, not just the last one.
    const std::filesystem::path parent = folder.parent_path();
    // The parent != folder test stops the recursion at the root, whose parent_path is itself.
    if (!parent.empty() && parent != folder && !makeUserFolder(parent)) return false;
    // Only a folder this call created gets the owner-only mode.
    if (std::filesystem::create_directory(folder, ec))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     ec);
    // Checked again, because create_directory also returns false when another process made the
    // folder meanwhile; a file standing there fails.
    return std::filesystem::is_directory(folder, ec);
}

} // namespace zx
