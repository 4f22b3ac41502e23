SELECT CASE
         WHEN EXISTS (SELECT 1
                        FROM ZELTA_PEC.ESPECIE_GADO E, ZELTA_PEC.ORDEM_COMPRA_GADO O
                       WHERE E.ID_ESPECIE_GADO = CAST(:id_especie_gado AS numeric)
                         AND O.ID_ORDEM_COMPRA_GADO = CAST(:id_ordem_compra_gado AS numeric)
                         AND COALESCE(O.PESO_MORTO, 0) = 1)
           OR EXISTS (SELECT 1
                        FROM ZELTA_PEC.ITEM_ORDEM_COMPRA_GADO I
                        JOIN ZELTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = I.ID_ORDEM_COMPRA_GADO
                       WHERE I.ID_ORDEM_COMPRA_GADO = CAST(:id_ordem_compra_gado AS numeric)
                         AND I.ID_ESPECIE_GADO = CAST(:id_especie_gado AS numeric)
                         AND COALESCE(O.PESO_MORTO, 0) = 0)
         THEN 1 ELSE 0
       END NEGOCIADA
