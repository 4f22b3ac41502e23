SELECT mascara_numero_documento
  FROM ZELTA_MAT.NOTA_ENTRADA_PARAMETROS
 WHERE codigo_empresa = :codigo_empresa
