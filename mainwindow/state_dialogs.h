// The saved-states dialog and the backup dialog of the main window.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormEstados : public TForm {
 public:
  explicit TFormEstados(TComponent* owner);
  TLabel* Label1;
  TListBox* ListBoxEstados;
  TButton* BRecuperar;
  TButton* BCancelar;
  TButton* BBorrar;
  TButton* BBorrartodos;

  void FormCreate(TComponent* Sender);
  void BRecuperarClick(TComponent* Sender);
  void BBorrarClick(TComponent* Sender);
  void BBorrartodosClick(TComponent* Sender);

 private:
  // The state number of the selected item; 0 when none is selected.
  int SelectedState();
};

class TFormRespaldo : public TForm {
 public:
  explicit TFormRespaldo(TComponent* owner);
  TLabel* Label1;
  TEdit* EdArchivo;
  TLabel* Label2;
  TSpinEdit* SpinIntervalo;
  TButton* BOK;
  TButton* BCancelar;
};
