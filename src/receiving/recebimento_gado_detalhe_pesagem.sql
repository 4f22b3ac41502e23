SELECT P.ID_PESAGEM_GADO,
       P.ID_ORDEM_COMPRA_GADO,
       P.PLACA_CAMINHAO AS "Placa",
       P.UF_PLACA AS "UF Placa",
       P.KM_RODADO AS "Km Rodado",
       P.DATA_EMBARQUE AS "Data Embarque",
       P.DATA_CHEGADA AS "Data Chegada",
       P.MOTORISTA AS "Motorista",
       P.QUANTIDADE_BOVINO AS "Quantidade Bovino",
       P.PESO_BRUTO AS "Peso Bruto",
       P.DATA_PESO_BRUTO AS "Data Peso Bruto",
       TO_CHAR(P.DATA_PESO_BRUTO, 'HH24:MI') AS "Horário Peso Bruto",
       P.PESO_LIQUIDO AS "Peso Líquido",
       P.DATA AS "Data",
       P.OBSERVACAO AS "Observação",
       P.BALANCEIRO AS "Balanceiro",
       P.TARA AS "Tara",
       P.DATA_TARA AS "Data Tara",
       TO_CHAR(P.DATA_TARA, 'HH24:MI') AS "Horário Tara",
       P.ID_PROPRIEDADE_RURAL AS id_propriedade_rural,
       SUBSTR(P.OBSERVACAO, 1, 250) AS OBSERVACAO_MOSTRA
  FROM ZELTA_PEC.PESAGEM_GADO P
 WHERE P.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND P.ID_PESAGEM_GADO = CASE WHEN :ID_PESAGEM_GADO = 0 THEN P.ID_PESAGEM_GADO ELSE :ID_PESAGEM_GADO END
 ORDER BY P.ID_PESAGEM_GADO
