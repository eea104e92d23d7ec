// Stand-in for the companion CAD program in the tests: writes each argument it was
// started with on a line of its own to the file named by FINTO_CAD_USCITA.
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const char *uscita = std::getenv("FINTO_CAD_USCITA");
    if (!uscita)
        return 1;
    std::FILE *f = std::fopen(uscita, "w");
    if (!f)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    return 0;
}
