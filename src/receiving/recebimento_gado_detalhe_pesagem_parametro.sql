SELECT balanca
  FROM zelta_pec.parametros
 WHERE codigo_empresa = :CODIGO_EMPRESA
