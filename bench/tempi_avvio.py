#!/usr/bin/env python3
"""Start-up of the program with a project open, against a bare main window of the toolkit.

    bench/tempi_avvio.py [--bin build/bin] [--runs 21] [--project examples/solaio-IPE.ORX]

Runs avvio_vuota and avvio_orvanto in pairs (in turn first and second), all with one
new home folder (the first, uncounted run makes the program's working archives there),
on the display of DISPLAY (start one with `Xvfb :95 -screen 0
1366x768x24` and DISPLAY=:95). Each ends as its first paint starts. Prints the
medians, one line each: name, a TAB, the median time in milliseconds, then the median
of the ratios of the pairs; first for the wall time, then (names ending in _cpu) for
the processor time, which a busy machine disturbs less.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

QUI = os.path.dirname(os.path.abspath(__file__))


def tempo(comando, ambiente):
    """Wall time and processor time (user + system) of one run, in milliseconds."""
    inizio = time.perf_counter()
    p = subprocess.Popen(comando, env=ambiente, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, stato, uso = os.wait4(p.pid, 0)
    fine = time.perf_counter()
    if os.waitstatus_to_exitcode(stato) != 0:
        raise SystemExit("%s ended with %d" % (comando[0], os.waitstatus_to_exitcode(stato)))
    return (fine - inizio) * 1000, (uso.ru_utime + uso.ru_stime) * 1000


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--bin", default=os.path.join(QUI, "..", "build", "bin"))
    a.add_argument("--runs", type=int, default=21)
    a.add_argument("--project", default=os.path.join(QUI, "..", "examples", "solaio-IPE.ORX"))
    arg = a.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("DISPLAY is not set: start Xvfb and set DISPLAY")
    casa = tempfile.mkdtemp(prefix="tempi_avvio_")
    ambiente = dict(os.environ, QT_QPA_PLATFORM="xcb", HOME=casa, XDG_CONFIG_HOME=os.path.join(casa, ".config"),
                    XDG_DATA_HOME=os.path.join(casa, ".local", "share"))
    vuota = [os.path.join(arg.bin, "avvio_vuota")]
    orvanto = [os.path.join(arg.bin, "avvio_orvanto"), os.path.abspath(arg.project)]
    # One of each first, not counted: files in the disk cache for both, the working
    # archives made. Then the settings of a user who left the project-state window open
    # (the program opens it at a first start), as a program ended at its first paint
    # writes none.
    tempo(vuota, ambiente)
    tempo(orvanto, ambiente)
    with open(os.path.join(casa, ".config", "Orvanto", "impostazioni.txt"), "a", encoding="utf-8") as f:
        for sezione, chiave, valore in [("CheckAttivi", "0", "SI"), ("frmStatoProg", "Top", "3000"),
                                        ("frmStatoProg", "Left", "9000"), ("frmStatoProg", "Width", "4000"),
                                        ("frmStatoProg", "Height", "4000")]:
            f.write("Orvanto\t%s\t%s\t%s\n" % (sezione, chiave, valore))
    tv, to = [], []
    for k in range(arg.runs):
        coppia = [(vuota, tv), (orvanto, to)]
        if k % 2:
            coppia.reverse()
        for comando, tempi in coppia:
            tempi.append(tempo(comando, ambiente))
    for nome, i in (("", 0), ("_cpu", 1)):
        v = [t[i] for t in tv]
        o = [t[i] for t in to]
        print("avvio_finestra_vuota%s\t%.1f" % (nome, statistics.median(v)))
        print("avvio_orvanto_progetto%s\t%.1f" % (nome, statistics.median(o)))
        print("rapporto_mediano%s\t%.3f" % (nome, statistics.median(b / a for a, b in zip(v, o))))
    shutil.rmtree(casa, ignore_errors=True)


if __name__ == "__main__":
    main()
