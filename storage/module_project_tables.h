// The side tables a project read fills, on the data module's TablaDepart
// and TablaTextosCelda. CreateDataModule installs it as ProjectTables().
#pragma once

#include "storage/seams.h"

class TModuleProjectTables : public TProjectTables {
 public:
  void ClearErrors() override;
  void EnterDepartments(const std::vector<std::string>& names, bool dashWhenEmpty) override;
  void EnterCellTexts(const std::vector<std::string>& texts) override;
};

TModuleProjectTables& ModuleProjectTables();
