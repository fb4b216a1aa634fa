// The generation menu's commands that run a generation mode.
#include "kernel/model.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/generation_entry.h"
#include "mainwindow/main_form.h"

std::function<void(const char* mode)> GenerationEntry;
std::function<int()> ReorganizeEntry;

namespace {

void Generate(const char* mode) {
  if (GenerationEntry) GenerationEntry(mode);
}

}  // namespace

void TMainForm::MPonerTodasClick(TComponent*) { Generate("PonerTodas"); }
void TMainForm::MPonerNoColocadasClick(TComponent*) { Generate("PonerNoColocadas"); }
void TMainForm::MPonerEditadaClick(TComponent*) { Generate("PonerEditada"); }
void TMainForm::MMoverNoCondicClick(TComponent*) { Generate("MoverNoCondic"); }
void TMainForm::MMoverMarcadasClick(TComponent*) { Generate("MoverMarcadas"); }
void TMainForm::MMoverEditadaClick(TComponent*) { Generate("MoverEditada"); }

void TMainForm::MReorganizarSistemaClick(TComponent*) {
  if (!ReorganizeEntry) return;
  SessionsInStep = 0;
  ReorganizeEntry();
  OpenDataWindow(0);
}
