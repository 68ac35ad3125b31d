#pragma once

/// Gives the test program, and every program it starts, a home and
/// configuration and state folders (the runs' journal among them) of its own (new and empty, removed at exit) and
/// the C.UTF-8 locale, so that no test sees the settings, the home or the
/// locale of whoever runs the suite. Call it first in main, before any Qt
/// application object reads the environment.
void IsolateTestEnvironment();
