#pragma once
// The pictures the host draws itself (the demonstration picture, its products' pictures) reach
// the library as files, since the library draws pictures from files. They are written in the
// user's own cache folder, never in the shared temporary folder, where anyone may have left a
// file of the same name; and a file the host did not write is never replaced nor drawn.

#include <QImage>
#include <QString>

// The folder of the host's pictures: "quadrel-host" in the user's cache folder, created
// readable by the user alone; without one, a folder of this run only. Empty when neither can
// be made.
QString CartellaImmaginiOspite();

// A file in `cartella` that holds `immagine` as a BMP: `nome` when that name is free or
// already holds exactly these bytes (the host's own, from an earlier run), else a name of
// the host's own beside it ("nome-XXXXXX.bmp"). Whatever else is found under `nome` stays as
// it is. Empty when nothing could be written.
QString FileImmagineOspite(const QString &cartella, const QString &nome, const QImage &immagine);
