SELECT i.codigo_situacao_tributaria
  FROM ZELTA_PEC.PROPRIEDADE_RURAL p
  JOIN ZELTA_FIN.CEP cep ON cep.cep = p.cep
  JOIN ZELTA_FIN.CIDADE cid ON cep.codigo_cidade = cid.id_cidade
  JOIN ZELTA_MAT.ESTADO est ON est.uf = cid.uf
  JOIN ZELTA_VEN.ITEM_GRUPO_ICMS i ON TRIM(est.codigo_regiao_uf) = TRIM(i.destino)
 WHERE p.id_propriedade_rural = :id_propriedade_rural
   AND i.codigo_natureza_operacao = :codigo_natureza_operacao
   AND i.sequencial_grupo_icms = (SELECT pa.sequencial_grupo_icms
                                    FROM ZELTA_PEC.PARAMETROS pa
                                   WHERE pa.codigo_empresa = :codigo_empresa)
