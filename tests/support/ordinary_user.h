#pragma once
// The administrator passes every permission check, so a test that needs a write-protected or
// unreadable file to be refused runs its check as an ordinary user.

#include <functional>

namespace zx::test {

// Runs the check in a child process with the rights of user and group 65534 when the tests run
// as the administrator, directly otherwise. The check's return value (an exit code, 0 for
// success) is the answer; 98 when the child died, 99 when it could not drop its rights.
int asOrdinaryUser(const std::function<int()>& check);

// The process's file creation mask, without changing it.
unsigned currentUmask();

} // namespace zx::test
