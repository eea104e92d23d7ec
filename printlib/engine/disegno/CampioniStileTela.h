#pragma once
// The paint events of the windows and dialogs that paint samples and pictures of the library: an
// error thrown while painting ends that painting only, never the event, and is told once, after
// the event.

#include <QWidget>

#include <functional>
#include <utility>

// Runs `dipingi` for a paint event of `w`. An error it throws (the library's, or any other
// std::exception) stops it there, and the widget keeps what was painted before it; the error is
// told under the library's title after the event has returned (never by a message box raised from
// the paint), and once for the widget: a painting of it that fails again alike is not told again
// until one has ended well.
void DipintoProtetto(QWidget *w, const std::function<void()> &dipingi);

// Marks `w` as a widget that paints through DipintoProtetto.
void SegnaDipinto(QWidget *w);
// True for a widget marked so: the windows' and dialogs' own list of what they paint.
bool DipintoProtettoDi(const QWidget *w);

// A widget of class `Base` whose paint event paints by Dipingi, through DipintoProtetto.
template <class Base> class Dipinto : public Base
{
public:
    template <class... Argomenti>
    explicit Dipinto(Argomenti &&...a) : Base(std::forward<Argomenti>(a)...)
    {
        SegnaDipinto(this);
    }

protected:
    void paintEvent(QPaintEvent *e) final
    {
        DipintoProtetto(this, [this, e] { Dipingi(e); });
    }
    virtual void Dipingi(QPaintEvent *e) = 0;
};

// For tests: `guasto` runs inside every painting DipintoProtetto runs, before it (a test throws
// from it); an empty function takes it away.
void ImpostaGuastoPittura(std::function<void(const QWidget *)> guasto);
