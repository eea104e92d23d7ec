#pragma once
// Runs a piece of a test in a child process, under limits the test process itself must
// not take on: a largest file size (a write past it fails with EFBIG, as on a full
// disk) or another user.

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ProcessoLimitato {

// Exit code of `prova` run in a child; 255 when the child did not end normally.
inline int esegui(const std::function<int()> &prova, rlim_t limiteFile = RLIM_INFINITY)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return 255;
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limiteFile, limiteFile};
        setrlimit(RLIMIT_FSIZE, &r);
        std::fflush(nullptr);
        _exit(prova());
    }
    int stato = 0;
    waitpid(pid, &stato, 0);
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : 255;
}

} // namespace ProcessoLimitato
