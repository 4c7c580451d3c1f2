#pragma once

#include <QProcess>
#include <QProcessEnvironment>

// The real program run offscreen, in the environment given, and ended by a signal as a
// session ends it.
void StartOffscreen(QProcess& program, QProcessEnvironment environment);
// Sends the signal and expects the program to end as its window's close ends it: normally,
// with exit code 0.
void ExpectEndsBy(QProcess& program, int signal);
