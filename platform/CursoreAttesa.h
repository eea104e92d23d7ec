#pragma once
// The hourglass pointer for the lifetime of the object; the normal pointer comes back
// when it goes out of scope, whatever path the routine leaves by.

class CursoreAttesa
{
public:
    CursoreAttesa();
    ~CursoreAttesa();
    CursoreAttesa(const CursoreAttesa &) = delete;
    CursoreAttesa &operator=(const CursoreAttesa &) = delete;

private:
    bool m_attivo = false;
};
