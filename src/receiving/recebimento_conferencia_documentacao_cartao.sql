SELECT pa.id_pecuarista_assinatura, pa.cartao_assinatura_nome
  FROM zelta_pec.pecuarista_assinatura pa
 WHERE pa.data_vigencia IS NULL
   AND pa.id_pecuarista = :id_pecuarista
 ORDER BY pa.id_pecuarista_assinatura DESC
