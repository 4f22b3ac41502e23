select /*PRG# 3284*/ balanca
  from zelta_pec.parametros
 where codigo_empresa = :codigo_empresa
