#pragma once
// Pictures of the library's dialog windows: each in English, and for each window a sheet of it
// in all sixteen languages, so that every translated caption and label can be seen to fit.

#include <filesystem>

class TComponent;

// The dialogs are owned by owner (the main form, whose font they take) while they run.
void WriteDialogPictures(TComponent* owner, const std::filesystem::path& folder);
