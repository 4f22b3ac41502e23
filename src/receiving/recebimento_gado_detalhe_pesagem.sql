SELECT P.ID_PESAGEM_GADO,
       P.ID_ORDEM_COMPRA_GADO,
       P.PLACA_CAMINHAO "Placa",
       P.UF_PLACA "UF Placa",
       P.KM_RODADO "Km Rodado",
       P.DATA_EMBARQUE "Data Embarque",
       P.DATA_CHEGADA "Data Chegada",
       P.MOTORISTA "Motorista",
       P.QUANTIDADE_BOVINO "Quantidade Bovino",
       P.PESO_BRUTO "Peso Bruto",
       P.DATA_PESO_BRUTO "Data Peso Bruto",
       TO_CHAR(P.DATA_PESO_BRUTO, 'HH24:MI') "Horário Peso Bruto",
       P.PESO_LIQUIDO "Peso Líquido",
       P.DATA "Data",
       P.OBSERVACAO "Observação",
       P.BALANCEIRO "Balanceiro",
       P.TARA "Tara",
       P.DATA_TARA "Data Tara",
       TO_CHAR(P.DATA_TARA, 'HH24:MI') "Horário Tara",
       P.id_propriedade_rural,
       SUBSTR(P.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRA,
       P.ORIGEM_PESO_BRUTO,
       P.USUARIO_PESO_BRUTO,
       P.MOMENTO_PESO_BRUTO,
       P.ORIGEM_TARA,
       P.USUARIO_TARA,
       P.MOMENTO_TARA,
       CASE WHEN P.ORIGEM_PESO_BRUTO = 'D' AND P.ORIGEM_TARA = 'D' THEN 'Bruto e tara'
            WHEN P.ORIGEM_PESO_BRUTO = 'D' THEN 'Bruto'
            WHEN P.ORIGEM_TARA = 'D' THEN 'Tara' END "Peso Digitado"
  FROM ZELTA_PEC.PESAGEM_GADO P
 WHERE P.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND P.ID_PESAGEM_GADO = CASE WHEN :ID_PESAGEM_GADO = 0 THEN P.ID_PESAGEM_GADO ELSE :ID_PESAGEM_GADO END
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY P.ID_PESAGEM_GADO
