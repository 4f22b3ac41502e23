SELECT F.codigo_tipo "Código",
       F.descricao "Descrição"
  FROM ZELTA_FRO.TIPO_FROTA F
 WHERE F.visibilidade_compras = 1
/* Clausula WHERE */
/* Clausula ORDER BY */
