#pragma once
// A purchase order held by another workstation for longer than this one waits for it.
//
// The actions that change an order's receipt (closing, reopening, saving a receipt, weighing its
// items) lock the order's rows and wait a while for a workstation that holds them; the server then
// gives up with SQLSTATE 55P03 ("canceling statement due to lock timeout"). esperandoOrdem runs
// such a step and raises that refusal again in words that say what happened.
#include <functional>
#include <QString>

namespace zelta::data {

// "A ordem está em uso em outra estação…"
QString textoOrdemEmUso();

// Runs `passo`; a lock time-out of the server inside it is raised as a DbError (55P03) with
// textoOrdemEmUso() and the server's own text after it. Any other error goes on as it is.
void esperandoOrdem(const std::function<void()>& passo);

}  // namespace zelta::data
