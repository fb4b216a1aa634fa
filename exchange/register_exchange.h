// Plugs the wizards and the routines of the data exchange into the main
// window's "Importar Datos" and "Exportar".
#pragma once

void RegisterExchange();
