#pragma once

#include "platform/localcore/procedures/ProcedureTable.h"

namespace localcore {

// Each binds the procedures of a few related interfaces.
void bindValues(ProcedureTable& table);
void bindRecords(ProcedureTable& table);
void bindUrls(ProcedureTable& table);
void bindObjects(ProcedureTable& table);
void bindSession(ProcedureTable& table);
void bindServer(ProcedureTable& table);
void bindProject(ProcedureTable& table);
void bindProjectOperations(ProcedureTable& table);
void bindAssets(ProcedureTable& table);
void bindNodes(ProcedureTable& table);

}  // namespace localcore
