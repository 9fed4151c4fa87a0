#pragma once
// How a facade reaches the engine's sentence work.  Parsing and transfer are
// libraries above this one, so this library cannot call them; the library
// that holds them registers, as the program starts, a function that installs
// its sentence translation, alternate translation and alternate-word
// service, and every CorvanIF runs it when it is made.
using TranslationEngineInstaller = void (*)();

// Registers the installer for the whole process (null: none).
void RegisterTranslationEngine(TranslationEngineInstaller installer);
// Runs the registered installer; false when none is registered.
bool InstallTranslationEngine();
