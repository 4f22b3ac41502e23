#pragma once
// The scale routines in one include: the workstation's peripheral parameters, the port handling,
// the Toledo/Líder weighing, the generic frame parser and the text helpers the tickets share.
#include "scale/balanca.h"
#include "scale/parametrizacao_periferico.h"
#include "scale/pesagem.h"
#include "scale/porta_balanca.h"
#include "scale/texto.h"
