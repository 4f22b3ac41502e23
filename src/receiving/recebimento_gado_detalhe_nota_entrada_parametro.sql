SELECT mascara_numero_documento 
  FROM zelta_mat.nota_entrada_parametros
 WHERE codigo_empresa = :codigo_empresa
