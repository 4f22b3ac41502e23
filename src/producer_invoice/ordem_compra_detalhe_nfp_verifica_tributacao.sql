SELECT s.codigo_tipo_tributacao
  FROM ZELTA_PEC.PROPRIEDADE_RURAL p
  JOIN ZELTA_FIN.CEP cep ON cep.cep = p.cep
  JOIN ZELTA_FIN.CIDADE cid ON cep.codigo_cidade = cid.codigo
  JOIN ZELTA_MAT.ESTADO est ON est.uf = cid.uf
  JOIN ZELTA_VEN.ITEM_GRUPO_ICMS i ON TRIM(est.codigo_regiao_uf) = TRIM(i.destino)
  JOIN ZELTA_FIS.SITUACAO_TRIBUTARIA s ON s.codigo_situacao_tributaria = i.codigo_situacao_tributaria
 WHERE p.id_propriedade_rural = :id_propriedade_rural
   AND i.codigo_natureza_operacao = CAST(:codigo_natureza_operacao AS numeric)
   AND i.sequencial_grupo_icms = (SELECT pa.sequencial_grupo_icms
                                    FROM ZELTA_PEC.PARAMETROS pa
                                   WHERE pa.codigo_empresa = :codigo_empresa)
